-- Rows a fresh database needs: the settings row, the counter row and the one-row tables
-- that the program only updates. Each insert is skipped when its row already exists.

-- Settings: office 000, Thai, no VAT, flags at their first choice except HIDE_DATE 1, so
-- documents print their date, empty texts.
-- Prefixes are 4 characters. Purchase orders and quotations use TORD and TQUO, the
-- prefixes the order import and the credit note window expect. PACK 1 makes the stock
-- card count purchases as received and sales as issued.
insert into tarnsys (
    OF_ID, OF_NO, OF_BRANCH, OF_NAME, OF_ADD1, OF_ADD2, OF_ADD3, OF_ADD4, OF_ADD5, OF_ZIP,
    OF_TAXID, OF_TEL, OF_FAX, OF_EMAIL, OF_PHEAD, OF_STATE, OF_DEFAULT, OF_LOGO, OF_MENU,
    PREFIX1, PREFIX2, PREFIX3, PREFIX4, PREFIX5, PREFIX6, PREFIX7, PREFIX8, PREFIX9, PREFIX0,
    LINE1, LINE2, LINE3, LINE4, LINE5, LINE6, LINE9, VIEW1, VIEW2, VIEW3, VIEW4, HEAD1, HEAD2,
    HEAD3, HEAD4, FOOT1, FOOT2, FOOT3, FOOT4, PRN_TOP, PRN_LEFT, PRN_C_TOP, PRN_C_LEFT,
    CHEQUE_TOP, CHEQUE_LEFT, PRN_PREVIEW, PRN_LOGO, HIDE_DATE, HIDE_POINT, POS_PRINT, HAVE_VAT,
    TYPE_VAT, LANGQUE, TOUCH, SKIN_BUSINESS, SKIN_RENT, SKIN_SERVICE, COM_PORT, POS_CHK_STK,
    POS_PASS, POS_CONFIRM, AUTO_MIX, FG_STOCK, OS, PACK, APP_PATH, CTRL_STK, PRINT_COPY,
    of_version
)
select
    1, '000', '000', '', '', '', '', '', '', '', '', '', '', '', '0', '0', '0', '0', '0',
    'INV-', 'INV-', 'ORD-', 'ORD-', 'TORD', 'TORD', 'TQUO', 'TQUO', 'BOOK', 'BOOK', '0', '',
    '', '0', '0', '0', '', '0', '0', '0', '0', '', '', '', '', '', '', '', '', 0, 0, 0, 0, 0,
    0, '0', '0', '1', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
    '0', '', '1', '', '', 1, ''
where not exists (select 1 from tarnsys where OF_ID = 1);

-- Counter row: no document issued yet. An empty counter makes the first save of each kind
-- ask for the first running number.
insert into que (
    que_id, que_srv_n, que_srv_v, que_ord_n, que_ord_v, que_quo_n, que_quo_v, que_inv_n,
    que_inv_v, que_quo2_n, que_quo2_v, que_book_n, que_book_v
)
select
    1, '0', '0', '', '', '', '', '', '', '', '', '', ''
where not exists (select 1 from que where que_id = 1);

-- Price levels: level 1 from one unit, levels 2 .. 5 out of reach until they are set, so
-- a fresh database never picks an unset sale price.
insert into scale (
    scale1, scale2, scale3, scale4, scale5, scale6, scale7, scale8, attrib
)
select
    1, 999999999, 999999999, 999999999, 999999999, 0, 0, 0, ''
where not exists (select 1 from scale);

-- Point rates: none set (a rate of 0 gives no points), period "all".
insert into point (
    A, B, C, D, E, POINT_TYPE, POINT_BEG, POINT_END
)
select
    0, 0, 0, 0, 0, 0, '', ''
where not exists (select 1 from point);
