-- Business tables of the SQL database, PostgreSQL 15 (provider "4").
-- The installer splits this file at every line that ends a statement and runs each statement
-- through QODBC. Identifiers are unquoted, so PostgreSQL folds them to lower case and queries
-- may spell them in any case. Dates and times are stored as text. Money is floating point.
-- Every statement can run again on an existing database without harm.
-- Names (people, products, sets) are declared "collate thai", so that "order by cust_name" orders
-- them as a Thai dictionary does (the leading vowels do not decide), while codes and document numbers
-- keep the database's default order.

-- The ICU collation for Thai. Created here rather than taking the server's predefined
-- "th-x-icu", which exists only when the server was built with ICU and its collations imported.
create collation if not exists thai (provider = icu, locale = 'th');

-- Settings row: exactly one row, OF_ID = 1, read at start-up and by most windows.
-- Flags are one-character digits (the item number of the choice). PREFIX1 .. PREFIX0 are
-- the 4-character document number prefixes of kinds 1 .. 9 and 0. A database without
-- of_version is refused at start-up.
create table if not exists tarnsys (
    OF_ID         integer not null primary key,
    OF_NO         varchar(3),
    OF_BRANCH     text,
    OF_NAME       varchar(80),
    OF_ADD1       varchar(80),
    OF_ADD2       varchar(80),
    OF_ADD3       varchar(80),
    OF_ADD4       varchar(80),
    OF_ADD5       varchar(1),
    OF_ZIP        varchar(5),
    OF_TAXID      varchar(13),
    OF_TEL        varchar(25),
    OF_FAX        varchar(25),
    OF_EMAIL      varchar(50),
    OF_PHEAD      varchar(1),
    OF_STATE      varchar(1),
    OF_DEFAULT    varchar(1),
    OF_LOGO       varchar(1),
    OF_MENU       varchar(1),
    PREFIX1       varchar(4),
    PREFIX2       varchar(4),
    PREFIX3       varchar(4),
    PREFIX4       varchar(4),
    PREFIX5       varchar(4),
    PREFIX6       varchar(4),
    PREFIX7       varchar(4),
    PREFIX8       varchar(4),
    PREFIX9       varchar(4),
    PREFIX0       varchar(4),
    LINE1         varchar(1),
    LINE2         text,
    LINE3         text,
    LINE4         varchar(1),
    LINE5         varchar(2),
    LINE6         varchar(2),
    LINE9         text,
    VIEW1         varchar(1),
    VIEW2         varchar(1),
    VIEW3         varchar(1),
    VIEW4         varchar(1),
    HEAD1         varchar(80),
    HEAD2         varchar(80),
    HEAD3         varchar(80),
    HEAD4         varchar(80),
    FOOT1         varchar(80),
    FOOT2         varchar(80),
    FOOT3         varchar(80),
    FOOT4         varchar(80),
    PRN_TOP       double precision,
    PRN_LEFT      double precision,
    PRN_C_TOP     double precision,
    PRN_C_LEFT    double precision,
    CHEQUE_TOP    double precision,
    CHEQUE_LEFT   double precision,
    PRN_PREVIEW   varchar(1),
    PRN_LOGO      varchar(1),
    HIDE_DATE     varchar(1),
    HIDE_POINT    varchar(1),
    POS_PRINT     varchar(1),
    HAVE_VAT      varchar(1),
    TYPE_VAT      varchar(1),
    LANGQUE       varchar(1),
    TOUCH         varchar(1),
    SKIN_BUSINESS varchar(1),
    SKIN_RENT     varchar(1),
    SKIN_SERVICE  varchar(1),
    COM_PORT      varchar(1),
    POS_CHK_STK   varchar(1),
    POS_PASS      varchar(1),
    POS_CONFIRM   varchar(1),
    AUTO_MIX      varchar(1),
    FG_STOCK      varchar(1),
    OS            text,
    PACK          text,
    APP_PATH      text,
    CTRL_STK      text,
    PRINT_COPY    integer,
    of_version    text
);

-- Users and their thirty rights (ac1 .. ac30, 1 granted). per_no is the staff code of the
-- user (sale.sale_no). passwd holds a salted one-way hash of the password.
create table if not exists market (
    per_no    varchar(13) not null primary key,
    name      varchar(80) collate thai,
    usrname   varchar(16),
    passwd    varchar(255),
    type_user varchar(1),
    position  varchar(20),
    ac1       integer,
    ac2       integer,
    ac3       integer,
    ac4       integer,
    ac5       integer,
    ac6       integer,
    ac7       integer,
    ac8       integer,
    ac9       integer,
    ac10      integer,
    ac11      integer,
    ac12      integer,
    ac13      integer,
    ac14      integer,
    ac15      integer,
    ac16      integer,
    ac17      integer,
    ac18      integer,
    ac19      integer,
    ac20      integer,
    ac21      integer,
    ac22      integer,
    ac23      integer,
    ac24      integer,
    ac25      integer,
    ac26      integer,
    ac27      integer,
    ac28      integer,
    ac29      integer,
    ac30      integer
);

-- Register of teachers and staff.
create table if not exists sale (
    sale_no   varchar(13) not null primary key,
    sale_name varchar(80) collate thai,
    sale_add1 varchar(80),
    sale_add2 varchar(80),
    sale_add3 varchar(80),
    sale_add4 varchar(80),
    sale_zip  varchar(5),
    sale_tel  varchar(25),
    div_no    varchar(3),
    salary    double precision,
    sale_com  double precision
);

-- Register of suppliers, the layout of customer without its last four columns.
create table if not exists supply (
    cust_no    varchar(10) not null primary key,
    cust_flag  varchar(1),
    cust_head  varchar(6),
    cust_name  varchar(100) collate thai,
    cust_card  varchar(13),
    cust_birth varchar(10),
    cust_attn  varchar(50),
    cust_add1  varchar(80),
    cust_add2  varchar(80),
    cust_add3  varchar(80),
    cust_add4  varchar(80),
    cust_add5  varchar(1),
    cust_zip   varchar(5),
    cust_tel   varchar(25),
    cust_fax   varchar(25),
    cust_cre   varchar(6),
    cust_disc  double precision,
    cust_group varchar(5)
);

-- Register of students and customers. cust_no "0" is the walk-in customer. cust_group is
-- the grade "A" .. "E" that chooses a sale price and a point rate.
create table if not exists customer (
    cust_no       varchar(10) not null primary key,
    cust_flag     varchar(1),
    cust_head     varchar(6),
    cust_name     varchar(100) collate thai,
    cust_card     varchar(13),
    cust_birth    varchar(10),
    cust_attn     varchar(50),
    cust_add1     varchar(80),
    cust_add2     varchar(80),
    cust_add3     varchar(80),
    cust_add4     varchar(80),
    cust_add5     varchar(1),
    cust_zip      varchar(5),
    cust_tel      varchar(25),
    cust_fax      varchar(25),
    cust_cre      varchar(6),
    cust_disc     double precision,
    cust_group    varchar(1),
    cust_email    varchar(100),
    cust_favorite varchar(8190),
    cust_start    varchar(10),
    cust_end      varchar(10)
);

-- Register of courses and products. Columns are in the order of the product register
-- export. scale1 .. scale5 are copies of the price-level thresholds taken at each save.
-- pro_mix names a mixed-sale group (scale_mix.pro_mix), how_no a description text.
create table if not exists product (
    pro_no       varchar(15) not null primary key,
    pro_name     varchar(50) collate thai,
    attrib       varchar(20),
    pro_brand    varchar(40),
    pro_group    varchar(5),
    how_no       varchar(15),
    pro_type     varchar(100),
    pro_function varchar(40),
    pro_search   varchar(100),
    pro_bprice   double precision,
    pro_sprice   double precision,
    pro_rprice   double precision,
    earn         double precision,
    fine         double precision,
    f_vat        varchar(1),
    warn_term    varchar(10),
    pro_total    double precision,
    pro_unit     varchar(10),
    pro_pack     varchar(15),
    pro_rorder   double precision,
    last_buy     varchar(10),
    last_sale    varchar(10),
    inven_no     varchar(2),
    inv_no       varchar(11),
    fp           varchar(1),
    pro_sp2      double precision,
    pro_sp3      double precision,
    pro_sp4      double precision,
    pro_sp5      double precision,
    cut_stock    varchar(1),
    tax_rate     double precision,
    lot_default  varchar(20),
    scale1       double precision,
    scale2       double precision,
    scale3       double precision,
    scale4       double precision,
    scale5       double precision,
    pro_mix      varchar(5),
    scale1_mix   double precision,
    scale2_mix   double precision,
    scale3_mix   double precision,
    scale4_mix   double precision,
    scale5_mix   double precision,
    price1_mix   double precision,
    price2_mix   double precision,
    price3_mix   double precision,
    price4_mix   double precision,
    price5_mix   double precision,
    type_price   varchar(1)
);

-- Quantity thresholds of the five price levels. Exactly one row, which the program only
-- updates (seed.sql creates it).
create table if not exists scale (
    auto   serial primary key,
    scale1 double precision,
    scale2 double precision,
    scale3 double precision,
    scale4 double precision,
    scale5 double precision,
    scale6 double precision,
    scale7 double precision,
    scale8 double precision,
    attrib varchar(20)
);

-- Mixed-sale groups, one row per group. attrib is the group name.
create table if not exists scale_mix (
    auto       serial primary key,
    pro_mix    varchar(5),
    pro_qty1   double precision,
    pro_price1 double precision,
    pro_qty2   double precision,
    pro_price2 double precision,
    pro_qty3   double precision,
    pro_price3 double precision,
    pro_qty4   double precision,
    pro_price4 double precision,
    pro_qty5   double precision,
    pro_price5 double precision,
    attrib     varchar(40)
);

-- Course and product sets: one row per set.
create table if not exists suit (
    suit_no   varchar(15) not null primary key,
    suit_name varchar(80) collate thai
);

-- Items of the sets, any number per set (suit_no).
create table if not exists suit1 (
    auto       serial primary key,
    suit_no    varchar(15),
    pro_no     varchar(15),
    pro_name   varchar(50) collate thai,
    pro_qty    double precision,
    pro_unit   varchar(10),
    pro_group  varchar(5),
    earn       double precision,
    warn_date  varchar(10),
    unit_price double precision,
    discount   double precision,
    sum        double precision,
    tax_rate   double precision,
    tax        double precision,
    total      double precision,
    cut_stock  varchar(1),
    stk_post   double precision
);

-- Description and usage texts named by product.how_no and printed on usage labels.
create table if not exists how (
    how_no   varchar(15) not null primary key,
    how_type text,
    how_to1  varchar(100),
    how_to2  varchar(100),
    how_to3  varchar(100),
    how_to4  varchar(100)
);

-- Quick-sale buttons, one row per button. The program only updates these rows.
create table if not exists declare_product (
    DE_NO       varchar(3) not null primary key,
    DE_SHOW     varchar(3),
    DE_ALIASE   varchar(15),
    DE_PRO_NO   varchar(15),
    DE_PRO_NAME varchar(50) collate thai,
    DE_PICT     varchar(17)
);

-- Member point rates: one row, amount of money per point for each grade A .. E. The program
-- only updates it (seed.sql creates it).
create table if not exists point (
    A          double precision,
    B          double precision,
    C          double precision,
    D          double precision,
    E          double precision,
    POINT_TYPE integer,
    POINT_BEG  varchar(10),
    POINT_END  varchar(10)
);

-- Counter row: exactly one row, que_id = 1. Each column holds the last issued document
-- number of one kind, or the empty text before the first one. que_srv_n and que_srv_v
-- belong to no kind and always hold "0".
create table if not exists que (
    que_id     integer not null primary key,
    que_srv_n  varchar(11),
    que_srv_v  varchar(11),
    que_ord_n  varchar(11),
    que_ord_v  varchar(11),
    que_quo_n  varchar(11),
    que_quo_v  varchar(11),
    que_inv_n  varchar(11),
    que_inv_v  varchar(11),
    que_quo2_n varchar(11),
    que_quo2_v varchar(11),
    que_book_n varchar(11),
    que_book_v varchar(11)
);

-- Document headers. The four header tables share this layout and differ only in the
-- documents they hold. inv_no is the 11-character document number (4-character prefix,
-- kind digit, 6-digit running number). p_bill is the billing key, "0" + year + month of
-- the due date + kind digit + party code. Dates are Buddhist-era "dd/mm/yyyy" text.
-- cust_name, cust_card, cust_birth and sale_name copy the party and the staff member,
-- only some writers fill them.
--
-- Document headers: sales, registrations, partial registrations and credit notes (kinds 1, 2, 9, 0).
create table if not exists invoice (
    inv_no         varchar(11) not null primary key,
    of_no          varchar(3),
    ret_no         varchar(11),
    ref_bill       varchar(11),
    p_bill         varchar(16),
    inv_type       varchar(1),
    inv_date       varchar(10),
    inv_time       varchar(11),
    warn_date      varchar(10),
    ret_date       varchar(10),
    cust_no        varchar(10),
    sale_no        varchar(13),
    ref_order      varchar(20),
    tax_rate       double precision,
    total          double precision,
    tax            double precision,
    sum_total      double precision,
    due_date       varchar(10),
    get_bill       varchar(10),
    fg_bill        smallint,
    get_money      varchar(10),
    fg_money       smallint,
    money_ok       varchar(10),
    fg_ok          smallint,
    cust_cre       varchar(6),
    cust_disc      double precision,
    earn           double precision,
    discount       double precision,
    after_discount double precision,
    payable        double precision,
    fp             varchar(1),
    fg_end         varchar(1),
    fg_bye         varchar(1),
    cust_name      varchar(100) collate thai,
    cust_card      varchar(13),
    cust_birth     varchar(10),
    sale_name      varchar(80) collate thai
);

-- Document lines. The four line tables share this layout. No foreign key ties a line to
-- its header. Stock is never stored: it is purchased minus sold quantity over the lines,
-- by pro_no and lot (attrib), so lines are indexed for those lookups.
--
-- Document lines of invoice, listed in order of the server key auto.
create table if not exists invoice1 (
    auto       serial primary key,
    inv_no     varchar(11),
    inv_ref    varchar(11),
    cust_no    text,
    of_no      varchar(3),
    pro_no     varchar(15),
    pro_name   varchar(50) collate thai,
    pro_pict   text,
    pro_mix    varchar(5),
    attrib     varchar(40),
    attrib2    varchar(40),
    pro_qty    double precision,
    pro_sale   double precision,
    pro_result double precision,
    old_total  double precision,
    pro_unit   varchar(10),
    unit_price double precision,
    type_price varchar(1),
    pro_sprice double precision,
    pro_sp2    double precision,
    pro_sp3    double precision,
    pro_sp4    double precision,
    pro_sp5    double precision,
    earn       double precision,
    warn_date  varchar(10),
    exp_date   varchar(10),
    discount   double precision,
    v_status   varchar(1),
    price      double precision,
    s_price    double precision,
    fg_bill    integer,
    p_bill     varchar(16),
    tax_rate   double precision,
    tax        double precision,
    total      double precision,
    on_stock   varchar(1),
    cut_stock  varchar(1),
    stk_post   double precision
);

-- Document headers: purchases and expenses (kinds 3, 4).
create table if not exists order0 (
    inv_no         varchar(11) not null primary key,
    of_no          varchar(3),
    ret_no         varchar(11),
    ref_bill       varchar(11),
    p_bill         varchar(16),
    inv_type       varchar(1),
    inv_date       varchar(10),
    inv_time       varchar(11),
    warn_date      varchar(10),
    ret_date       varchar(10),
    cust_no        varchar(10),
    sale_no        varchar(13),
    ref_order      varchar(20),
    tax_rate       double precision,
    total          double precision,
    tax            double precision,
    sum_total      double precision,
    due_date       varchar(10),
    get_bill       varchar(10),
    fg_bill        smallint,
    get_money      varchar(10),
    fg_money       smallint,
    money_ok       varchar(10),
    fg_ok          smallint,
    cust_cre       varchar(6),
    cust_disc      double precision,
    earn           double precision,
    discount       double precision,
    after_discount double precision,
    payable        double precision,
    fp             varchar(1),
    fg_end         varchar(1),
    fg_bye         varchar(1),
    cust_name      varchar(100) collate thai,
    cust_card      varchar(13),
    cust_birth     varchar(10),
    sale_name      varchar(80) collate thai
);

-- Document lines of order0, listed in order of the server key auto.
create table if not exists order1 (
    auto       serial primary key,
    inv_no     varchar(11),
    inv_ref    varchar(11),
    cust_no    text,
    of_no      varchar(3),
    pro_no     varchar(15),
    pro_name   varchar(50) collate thai,
    pro_pict   text,
    pro_mix    varchar(5),
    attrib     varchar(40),
    attrib2    varchar(40),
    pro_qty    double precision,
    pro_sale   double precision,
    pro_result double precision,
    old_total  double precision,
    pro_unit   varchar(10),
    unit_price double precision,
    type_price varchar(1),
    pro_sprice double precision,
    pro_sp2    double precision,
    pro_sp3    double precision,
    pro_sp4    double precision,
    pro_sp5    double precision,
    earn       double precision,
    warn_date  varchar(10),
    exp_date   varchar(10),
    discount   double precision,
    v_status   varchar(1),
    price      double precision,
    s_price    double precision,
    fg_bill    integer,
    p_bill     varchar(16),
    tax_rate   double precision,
    tax        double precision,
    total      double precision,
    on_stock   varchar(1),
    cut_stock  varchar(1),
    stk_post   double precision
);

-- Document headers: purchase orders (kinds 5, 6).
create table if not exists tmpord (
    inv_no         varchar(11) not null primary key,
    of_no          varchar(3),
    ret_no         varchar(11),
    ref_bill       varchar(11),
    p_bill         varchar(16),
    inv_type       varchar(1),
    inv_date       varchar(10),
    inv_time       varchar(11),
    warn_date      varchar(10),
    ret_date       varchar(10),
    cust_no        varchar(10),
    sale_no        varchar(13),
    ref_order      varchar(20),
    tax_rate       double precision,
    total          double precision,
    tax            double precision,
    sum_total      double precision,
    due_date       varchar(10),
    get_bill       varchar(10),
    fg_bill        smallint,
    get_money      varchar(10),
    fg_money       smallint,
    money_ok       varchar(10),
    fg_ok          smallint,
    cust_cre       varchar(6),
    cust_disc      double precision,
    earn           double precision,
    discount       double precision,
    after_discount double precision,
    payable        double precision,
    fp             varchar(1),
    fg_end         varchar(1),
    fg_bye         varchar(1),
    cust_name      varchar(100) collate thai,
    cust_card      varchar(13),
    cust_birth     varchar(10),
    sale_name      varchar(80) collate thai
);

-- Document lines of tmpord, listed in order of the server key auto.
create table if not exists tmpord1 (
    auto       serial primary key,
    inv_no     varchar(11),
    inv_ref    varchar(11),
    cust_no    text,
    of_no      varchar(3),
    pro_no     varchar(15),
    pro_name   varchar(50) collate thai,
    pro_pict   text,
    pro_mix    varchar(5),
    attrib     varchar(40),
    attrib2    varchar(40),
    pro_qty    double precision,
    pro_sale   double precision,
    pro_result double precision,
    old_total  double precision,
    pro_unit   varchar(10),
    unit_price double precision,
    type_price varchar(1),
    pro_sprice double precision,
    pro_sp2    double precision,
    pro_sp3    double precision,
    pro_sp4    double precision,
    pro_sp5    double precision,
    earn       double precision,
    warn_date  varchar(10),
    exp_date   varchar(10),
    discount   double precision,
    v_status   varchar(1),
    price      double precision,
    s_price    double precision,
    fg_bill    integer,
    p_bill     varchar(16),
    tax_rate   double precision,
    tax        double precision,
    total      double precision,
    on_stock   varchar(1),
    cut_stock  varchar(1),
    stk_post   double precision
);

-- Document headers: attendance records and quotations (kinds 7, 8).
create table if not exists quotation (
    inv_no         varchar(11) not null primary key,
    of_no          varchar(3),
    ret_no         varchar(11),
    ref_bill       varchar(11),
    p_bill         varchar(16),
    inv_type       varchar(1),
    inv_date       varchar(10),
    inv_time       varchar(11),
    warn_date      varchar(10),
    ret_date       varchar(10),
    cust_no        varchar(10),
    sale_no        varchar(13),
    ref_order      varchar(20),
    tax_rate       double precision,
    total          double precision,
    tax            double precision,
    sum_total      double precision,
    due_date       varchar(10),
    get_bill       varchar(10),
    fg_bill        smallint,
    get_money      varchar(10),
    fg_money       smallint,
    money_ok       varchar(10),
    fg_ok          smallint,
    cust_cre       varchar(6),
    cust_disc      double precision,
    earn           double precision,
    discount       double precision,
    after_discount double precision,
    payable        double precision,
    fp             varchar(1),
    fg_end         varchar(1),
    fg_bye         varchar(1),
    cust_name      varchar(100) collate thai,
    cust_card      varchar(13),
    cust_birth     varchar(10),
    sale_name      varchar(80) collate thai
);

-- Document lines of quotation, listed in order of the server key auto.
create table if not exists quotation1 (
    auto       serial primary key,
    inv_no     varchar(11),
    inv_ref    varchar(11),
    cust_no    text,
    of_no      varchar(3),
    pro_no     varchar(15),
    pro_name   varchar(50) collate thai,
    pro_pict   text,
    pro_mix    varchar(5),
    attrib     varchar(40),
    attrib2    varchar(40),
    pro_qty    double precision,
    pro_sale   double precision,
    pro_result double precision,
    old_total  double precision,
    pro_unit   varchar(10),
    unit_price double precision,
    type_price varchar(1),
    pro_sprice double precision,
    pro_sp2    double precision,
    pro_sp3    double precision,
    pro_sp4    double precision,
    pro_sp5    double precision,
    earn       double precision,
    warn_date  varchar(10),
    exp_date   varchar(10),
    discount   double precision,
    v_status   varchar(1),
    price      double precision,
    s_price    double precision,
    fg_bill    integer,
    p_bill     varchar(16),
    tax_rate   double precision,
    tax        double precision,
    total      double precision,
    on_stock   varchar(1),
    cut_stock  varchar(1),
    stk_post   double precision
);

-- Billing notes. The supplier bill receipt window opens it, nothing writes it yet.
create table if not exists PBILL (
    auto       serial primary key,
    p_bill     varchar(16),
    p_date     varchar(10),
    p_count    integer,
    p_sumtotal double precision,
    cust_no    varchar(10),
    cust_name  varchar(100) collate thai,
    due_date   varchar(10),
    f_money    integer,
    m_price    double precision,
    m_date     varchar(10),
    f_cheque   integer,
    c_price    double precision,
    c_date     varchar(10),
    bank       varchar(40),
    branch     varchar(40),
    che_no     varchar(7),
    che_ok     integer
);

-- Scratch result of the member points report. Each desk's run keys its rows by its own
-- desk key (sess_no), clears and refills only those, and reads only those back; the index
-- gives a desk's rows in code order without a sort.
create table if not exists rep_point (
    sess_no   varchar(40),
    cust_no   varchar(13),
    cust_name varchar(100) collate thai,
    mbath     double precision,
    mrate     double precision,
    mpoint    double precision,
    mbonus    double precision
);
create index if not exists ix_rep_point_sess_no_cust_no on rep_point (sess_no, cust_no);

-- Scratch result of the re-order point report, keyed by desk as rep_point.
create table if not exists rep_pro_point (
    sess_no    varchar(40),
    pro_no     varchar(15),
    pro_name   varchar(50) collate thai,
    pro_rorder double precision,
    pro_total  double precision,
    pro_fill   double precision
);
create index if not exists ix_rep_pro_point_sess_no_pro_no on rep_pro_point (sess_no, pro_no);

-- Report periods compare the year-month-day key of a header's date text and pick kinds by
-- the 5th character of its number: indexes on both expressions give the planner their
-- statistics, so a product's lines of a period are joined by hash rather than probed per header.
create index if not exists ix_order0_date_key on order0 ((substr(inv_date,7,4) || substr(inv_date,4,2) || substr(inv_date,1,2)));
create index if not exists ix_order0_kind on order0 ((substr(inv_no,5,1)));
create index if not exists ix_invoice_date_key on invoice ((substr(inv_date,7,4) || substr(inv_date,4,2) || substr(inv_date,1,2)));
create index if not exists ix_invoice_kind on invoice ((substr(inv_no,5,1)));

-- Lookups run most: document lines by document and by product and lot (the product-only
-- lookups use the leading column of the second index), headers by billing key and party.
create index if not exists ix_invoice_p_bill on invoice (p_bill);
create index if not exists ix_invoice_cust_no on invoice (cust_no);
create index if not exists ix_order0_p_bill on order0 (p_bill);
create index if not exists ix_order0_cust_no on order0 (cust_no);
create index if not exists ix_tmpord_p_bill on tmpord (p_bill);
create index if not exists ix_tmpord_cust_no on tmpord (cust_no);
create index if not exists ix_quotation_p_bill on quotation (p_bill);
create index if not exists ix_quotation_cust_no on quotation (cust_no);
create index if not exists ix_invoice1_inv_no on invoice1 (inv_no);
create index if not exists ix_invoice1_pro_no_attrib on invoice1 (pro_no, attrib);
create index if not exists ix_order1_inv_no on order1 (inv_no);
create index if not exists ix_order1_pro_no_attrib on order1 (pro_no, attrib);
create index if not exists ix_tmpord1_inv_no on tmpord1 (inv_no);
create index if not exists ix_tmpord1_pro_no_attrib on tmpord1 (pro_no, attrib);
create index if not exists ix_quotation1_inv_no on quotation1 (inv_no);
create index if not exists ix_quotation1_pro_no_attrib on quotation1 (pro_no, attrib);
