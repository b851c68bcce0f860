-- Work tables that two reports build in memory for one run. Each run drops its table
-- (a missing table is not an error), creates it, fills it and reads it back ordered.

-- stock: built by the stock card report from the purchase and sale lines of one product
-- and period. Pro_No is as wide as product.pro_no.
create table if not exists stock (
    Inv_no    varchar(20),
    Inv_Date  varchar(10),
    Inv_Time  varchar(11),
    Due_Date  varchar(10),
    Cust_no   varchar(10),
    Cust_Name varchar(100),
    Sum_Total REAL,
    Fg_Ok     integer,
    Pro_No    varchar(15),
    Pro_Name  varchar(50),
    Pro_Qty   REAL,
    Pro_Unit  varchar(10),
    Price     REAL
);

-- cost: built by the cost of remaining inventory report, one row per product and lot.
create table if not exists cost (
    Inv_no     varchar(20),
    Inv_Date   varchar(10),
    Inv_Time   varchar(11),
    Sum_Total  REAL,
    Pro_No     varchar(15),
    Pro_Name   varchar(50),
    Attrib     varchar(50),
    Pro_Unit   varchar(10),
    Unit_Price REAL,
    Pro_Sprice REAL,
    Pro_Sp2    REAL,
    Pro_Sp3    REAL,
    Pro_Sp4    REAL,
    Pro_Sp5    REAL
);
