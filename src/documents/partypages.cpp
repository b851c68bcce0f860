#include "documents/partypages.h"

#include <QTabWidget>

PartyPages::PartyPages(QTabWidget *pages, PartyPagesHost &host, const DocumentContext &ctx, int kind,
                       QObject *parent)
    : QObject(parent), mPages(pages), mHost(host), mCtx(ctx), mKind(kind)
{
}

void PartyPages::showMainPage()
{
    mPages->setCurrentIndex(0);
    mHost.setToolbarShown(true);
}

void PartyPages::showHelpPage() {}
void PartyPages::showPartySearchPage() {}
void PartyPages::showAddPartyPage() {}
void PartyPages::showDocumentSearchPage() {}
void PartyPages::lookupPartyCode(const QString &) {}
