/*
 * Gives the listing a private ODBC connection through base-class order; a failed open shows a
 * message and construction continues.
 */
#include "reports/crepSale.h"

#include "core/globals.h"
#include "platform/messages.h"
#include "platform/text/language.h"

TeacherListConnection::TeacherListConnection()
{
    if (!mConn.openOdbc(G.ConnString))
        Messages::error(mConn.lastError());
}

TeacherListConnection::~TeacherListConnection()
{
    mConn.close();
}

TrepSale::TrepSale() : TeacherListReport(mConn, Language::english()) {}
