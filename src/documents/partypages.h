#pragma once

#include "documents/documentcontext.h"
#include "registers/pickmode.h"

#include <QObject>
#include <QString>

class QTabWidget;

// What the sales and purchase windows offer the pages they share.
class PartyPagesHost
{
public:
    virtual ~PartyPagesHost() = default;
    // "normal", "add" or "edit".
    virtual QString headerMode() const = 0;
    // A party was found by its code or taken from the search page: copy it
    // into the header's party fields and boxes (credit term, discount, due
    // date and reference as the window's header rules say).
    virtual void takePartyFromPages(const PickedParty &party, bool fromSearchPage) = 0;
    // The header's party code box: set its text and focus it.
    virtual void setPartyCode(const QString &code) = 0;
    virtual void focusStaffBox() = 0;
    // The document search page chose a number: show that document.
    virtual void goToDocument(const QString &number) = 0;
    // Pages other than the main one hide the toolbar panel.
    virtual void setToolbarShown(bool shown) = 0;
};

// The help, party search, add-party and document search pages of a document
// window, added to the window's page control after its main page.
class PartyPages : public QObject
{
    Q_OBJECT
public:
    // `pages` holds the main page as its first tab; the four pages are
    // added behind it.
    PartyPages(QTabWidget *pages, PartyPagesHost &host, const DocumentContext &ctx, int kind,
               QObject *parent = nullptr);

    void showMainPage();
    void showHelpPage();
    void showPartySearchPage();
    void showAddPartyPage();
    void showDocumentSearchPage();

    // Enter in the header's party code box: looks the party up by code.
    void lookupPartyCode(const QString &code);

private:
    QTabWidget *mPages;
    PartyPagesHost &mHost;
    DocumentContext mCtx;
    int mKind;
};
