#pragma once

#include "layouts/documentprintrequest.h"
#include "layouts/printeddocument.h"
#include "layouts/printedtotals.h"
#include "platform/report/report.h"

#include <memory>

class DataSet;
class ImageBox;
class SqlConnection;

// The frame every document layout shares: it keeps a copy of the request,
// opens its own connection unless handed one, and before the pages are
// prepared reads the settings row, the header, the lines (the report's data
// set) and, when the layout prints it, the party of the document's kind;
// then the layout fills its bands from what was read. Hand it to
// runReport(), which frees it after the preview or the print.
class DocumentLayout : public Report
{
    Q_OBJECT
public:
    ~DocumentLayout() override;

    // Why the last preparation failed, if it did.
    QString lastError() const { return mError; }
    // The totals the last preparation printed (zero for a layout without).
    const PrintedTotals &totals() const { return mTotals; }

protected:
    DocumentLayout(const DocumentPrintRequest &request, const QString &className, bool readsParty);

    // Sets captions, values and visibility from what was read; false
    // cancels the preparation (lastError() then tells why).
    virtual bool fill(const PrintedDocument &doc) = 0;

    const DocumentPrintRequest &request() const { return mRequest; }
    DataSet *lines() const { return mLines.get(); }
    SqlConnection &db() { return *mDb; }
    void setError(const QString &error) { mError = error; }
    // Prints only the line of this `auto` key.
    void readOnlyLine(qint64 autoKey) { mOptions.onlyLine = autoKey; }
    // Reads the settings row of the header's office.
    void readOfficeSettings() { mOptions.officeSettings = true; }

    PrintedTotals mTotals;

private:
    bool setUp();

    DocumentPrintRequest mRequest;
    LoadOptions mOptions;
    std::unique_ptr<SqlConnection> mOwnConnection;
    SqlConnection *mDb = nullptr;
    std::unique_ptr<DataSet> mLines;
    QString mError;
};

// A layout of one design in one of its variants, under the class name it is
// known by.
template <class Design, typename Design::Variant V> class LayoutOf : public Design
{
public:
    explicit LayoutOf(const DocumentPrintRequest &request) : Design(request, V) {}
};

// The logo rule of every layout: the picture "logo.bmp" of `appPath` is read
// only when the logo is `shown` (by line4), and a file that cannot be read
// prints without it. Gives `shown`.
bool placeLogo(ImageBox &logo, bool shown, const QString &appPath);

// The page geometry of the layouts: Letter keeps 12.5 mm, half letter 22 mm
// of top and bottom margin together, so a top offset moves the page down.
void setOffsetMargins(PageSetup &page, const SettingsRow &s, double topAndBottom, double right = 5.08);
