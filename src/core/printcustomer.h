#pragma once

#include <QString>

// The customer lines a sales print button hands to its layout (the layout
// reads them from its request, never from the globals).
struct PrintCustomer
{
    QString CUST_NO, CUST_NAME, CUST_CARD, CUST_ATTN, CUST_ADD1, CUST_ADD2, CUST_ADD4, CUST_ZIP, CUST_TEL, CUST_FAX,
        CUST_EMAIL;
};
