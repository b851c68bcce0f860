-- The tables the product movement report reads on the MySQL-family server:
-- the product register and the purchase and sale documents, with the
-- columns of the business database that the report selects.
CREATE TABLE product (
    pro_no     varchar(15) NOT NULL PRIMARY KEY,
    pro_name   varchar(50),
    last_buy   varchar(10),
    last_sale  varchar(10)
) CHARACTER SET utf8mb4;

CREATE TABLE order0 (
    inv_no    varchar(11) NOT NULL PRIMARY KEY,
    inv_date  varchar(10)
) CHARACTER SET utf8mb4;

CREATE TABLE order1 (
    auto     integer NOT NULL AUTO_INCREMENT PRIMARY KEY,
    inv_no   varchar(11),
    pro_no   varchar(15),
    pro_qty  double,
    price    double,
    KEY order1_inv_no (inv_no)
) CHARACTER SET utf8mb4;

CREATE TABLE invoice (
    inv_no    varchar(11) NOT NULL PRIMARY KEY,
    inv_date  varchar(10)
) CHARACTER SET utf8mb4;

CREATE TABLE invoice1 (
    auto     integer NOT NULL AUTO_INCREMENT PRIMARY KEY,
    inv_no   varchar(11),
    pro_no   varchar(15),
    pro_qty  double,
    price    double,
    KEY invoice1_inv_no (inv_no)
) CHARACTER SET utf8mb4;
