/*
 * Defers all reading to print time: the constructor picks the connection and installs a
 * before-print hook, and each preparation runs setUp(), which loads the document and passes it on
 * to the derived fill(). A failed open or load leaves its reason in mError and cancels the print.
 */
#include "layouts/documentlayout.h"

#include "platform/report/graphicprintables.h"
#include "platform/sql/dataset.h"
#include "platform/sql/sqlconnection.h"

DocumentLayout::DocumentLayout(const DocumentPrintRequest &request, const QString &className, bool readsParty)
    : mRequest(request)
{
    mOptions.withParty = readsParty;
    if (request.connection) {
        mDb = request.connection;
    } else {
        mOwnConnection = std::make_unique<SqlConnection>();
        mDb = mOwnConnection.get();
    }
    mLines = std::make_unique<DataSet>(*mDb);
    setTitle(className);
    setDataSet(mLines.get());
    setPrintIfEmpty(true);
    setPageHeaderOnFirstPage(true);
    setPageFooterOnLastPage(true);
    onBeforePrint([this](bool &print) { print = setUp(); });
}

DocumentLayout::~DocumentLayout() = default;

bool DocumentLayout::setUp()
{
    mError.clear();
    // A connection handed in is not opened here; an own one already open from an earlier
    // preparation is used again.
    if (mOwnConnection && !mOwnConnection->isOpen() && !mOwnConnection->openOdbc(mRequest.connString)) {
        mError = mOwnConnection->lastError();
        return false;
    }
    QString error;
    const std::optional<PrintedDocument> doc =
        loadPrintedDocument(*mDb, mRequest.docKind, mRequest.docNo, *mLines, mOptions, &error);
    if (!doc) {
        mError = error;
        return false;
    }
    return fill(*doc);
}

bool placeLogo(ImageBox &logo, bool shown, const QString &appPath)
{
    logo.clear();
    if (shown)
        logo.load(appPath + QStringLiteral("logo.bmp"));
    logo.setVisible(shown);
    return shown;
}

void setOffsetMargins(PageSetup &page, const SettingsRow &s, double topAndBottom, double right)
{
    // With 22 mm in all and a PRN_TOP of 5, the bottom margin becomes 17.
    page.setMargins(s.PRN_TOP, s.PRN_LEFT, topAndBottom - s.PRN_TOP, right);
}
