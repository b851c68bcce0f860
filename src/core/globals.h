#pragma once

#include "core/printcustomer.h"

#include <QLocale>
#include <QString>
#include <array>

// Program-wide state: what start-up learned, who is logged in, what one window
// tells the next before creating it, and what a print button hands to its
// layout. Windows read and write these directly; a writer sets a value just
// before the action that relies on it. Only the user-interface thread touches
// them.

// Copy of the settings row taken at start-up.
struct SystemSettings
{
    QString OF_TAXID, OF_NAME, OF_ADD1, OF_ADD2, OF_ADD4, OF_ZIP, OF_TEL, OF_FAX, OF_EMAIL;
    QString LANGQUE; // report language flag: "1" English, otherwise Thai
    QString FG_STOCK;
    double PRN_C_TOP = 0; // cheque offsets
    double PRN_C_LEFT = 0;
    QString HAVE_VAT, TYPE_VAT, SKIN_RENT;
};

// The party lines a sales document hands to its layout.
struct ReportSums
{
    double TOTAL = 0, DISCOUNT = 0, AFTER_DISCOUNT = 0, TAX = 0, SUM_TOTAL = 0;
};

// Date and time formats of the Thai locale with the separators the system
// always uses. The patterns are in Qt's letters (MM month, mm minute), so
// they go straight to QDate and QTime.
struct FormatSettings
{
    QLocale locale = QLocale(QLocale::Thai, QLocale::Thailand);
    QChar dateSeparator = QLatin1Char('/');
    QChar timeSeparator = QLatin1Char(':');
    QString shortDateFormat = QStringLiteral("dd/MM/yyyy");
    QString shortTimeFormat = QStringLiteral("hh:mm:ss");
};

struct AppGlobals
{
    // Start-up
    QString AppPath; // application folder with trailing separator
    QString ProviderNo; // provider number; also the SQL dialect code
    QString ConnString;
    QString BranchNo;
    QString OfficeNo;
    QString CashDrawerPort;
    FormatSettings ThaiFormat;
    QString BrowseMode;
    QString ProductVariant;
    SystemSettings SysSettings;

    // Login
    QString LoginUser;
    int UserType = 0; // 1 administrator, 2 other user, 0 nobody
    QString CurStaffNo;
    QString CurStaffName;
    bool CanEditLines = false;

    // Set by one window before it creates another
    int DocKind = 0;
    QString CustPickMode;
    QString SupplyPickMode;
    QString SalePickMode;
    int PartMode = 0;
    QString BuySaleMode;
    QString SaleListMode;
    int TaxReportMode = 0;
    int BestReportMode = 0;

    // Print hand-over
    QString PrnDocNo;
    int PrnDocKind = 0;
    int PrnDocType = 0;
    QString PrnRowNo;
    QString PrnAttribLine;
    double PrnPoints = 0;
    PrintCustomer PrnCust;
    int PrnPageTotal = 0;
    int PrnCoverAuto = 0;
    QString NoteDocNo;
    int NoteDocKind = 0;
    int NoteDocType = 0;

    // Labels and reports
    std::array<bool, 30> StickerCells{};
    QString BarcodeText, BarcodeName;
    double BarcodeTop = 0, BarcodeLeft = 0;
    int BarcodeCutLines = 0, BarcodePrintName = 0, BarcodePosition = 0;
    QString UsageProNo;
    int UsageLevel = 0;
    double UsageTop = 0, UsageLeft = 0;
    ReportSums ReportTotals;
    QString SearchProNo, SearchProName; // product search hand-back
    QString ReportDbName, ReportDbUser, ReportDbPassword, ReportDbHost, ReportDbPort;

    // Open document windows
    bool MobileOpen = false;
    bool InstockOpen = false;
    bool CreditNoteOpen = false;
    bool MoveOrderOpen = false;

    // The report language flag of the settings row ("1" English) and the
    // language choice every layer reads follow each other.
    void setLanguageFlag(const QString &flag);
    bool english() const;
};

// The one instance, alive for the whole run.
inline AppGlobals G;

// Back to the zero values of program start (for tests).
inline void resetGlobals()
{
    G = AppGlobals{};
    G.setLanguageFlag(QString());
}

// A file of the application folder: AppPath + name, with "\" joins turned
// into this platform's separator.
QString appFile(const QString &name);
