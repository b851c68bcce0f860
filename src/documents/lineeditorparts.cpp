#include "documents/lineeditorparts.h"

#include "platform/messages.h"
#include "platform/text/language.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace LineEditorParts {

QLineEdit *namedEdit(const char *name, QWidget *parent, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(readOnly);
    return e;
}

QPushButton *namedButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QTableWidget *oneColumnGrid(const char *name, const QString &title, QWidget *parent)
{
    auto *g = new QTableWidget(0, 1, parent);
    g->setObjectName(QLatin1String(name));
    g->setHorizontalHeaderLabels({title});
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

void showMessages(const DocMessages &messages, bool failed)
{
    for (DocMessage m : messages) {
        if (failed)
            Messages::error(docMessageText(m));
        else
            Messages::warning(docMessageText(m));
    }
}

QString lotButtonCaption(bool open)
{
    return open ? lang(QStringLiteral("ปิด Lot-S/N"), QStringLiteral("Close Lot-S/N"))
                : lang(QStringLiteral("เปิด Lot-S/N"), QStringLiteral("Open Lot-S/N"));
}

} // namespace LineEditorParts
