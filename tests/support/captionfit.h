#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QTabBar>
#include <QTableView>
#include <QWidget>

// The captions of a shown window that do not show their whole text at the
// window's size: labels, buttons, check and radio boxes, group titles and
// the column titles of grids. Each is named with its text, for the test's
// message.
inline QStringList cutCaptions(QWidget *window)
{
    QApplication::processEvents();
    QStringList cut;
    const auto textWidth = [](const QWidget *w, QString text) {
        text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return w->fontMetrics().horizontalAdvance(text);
    };
    const auto note = [&cut](const QWidget *w, const QString &text, int need, int has) {
        cut << QStringLiteral("%1 \"%2\" needs %3 has %4").arg(w->objectName(), text).arg(need).arg(has);
    };
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window->window())
            continue;
        if (auto *l = qobject_cast<QLabel *>(w)) {
            if (l->text().isEmpty() || !l->pixmap().isNull())
                continue;
            if (l->wordWrap()) {
                if (l->height() < l->heightForWidth(l->width()))
                    note(l, l->text(), l->heightForWidth(l->width()), l->height());
            } else if (l->width() < l->sizeHint().width()) {
                note(l, l->text(), l->sizeHint().width(), l->width());
            }
        } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
            auto *b = static_cast<QAbstractButton *>(w);
            if (b->width() < b->sizeHint().width())
                note(b, b->text(), b->sizeHint().width(), b->width());
        } else if (auto *b = qobject_cast<QPushButton *>(w)) {
            // A push button's hint adds a wide minimum; its text needs less.
            const int need = textWidth(b, b->text()) + 8;
            if (!b->text().isEmpty() && b->width() < need)
                note(b, b->text(), need, b->width());
        } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
            const int need = textWidth(g, g->title()) + 12;
            if (!g->title().isEmpty() && g->width() < need)
                note(g, g->title(), need, g->width());
        } else if (auto *t = qobject_cast<QTableView *>(w)) {
            QHeaderView *h = t->horizontalHeader();
            for (int c = 0; t->model() && c < t->model()->columnCount(); ++c) {
                const QString title = t->model()->headerData(c, Qt::Horizontal).toString();
                const int need = h->sectionSizeHint(c);
                const int has = h->isSectionHidden(c) ? 0 : h->sectionSize(c);
                // Beyond the grid's right edge counts as hidden.
                const int visible = std::min(has, t->viewport()->width() - h->sectionViewportPosition(c));
                if (visible < need)
                    note(t, title, need, visible);
            }
        }
    }
    return cut;
}

// The Thai texts a shown window still holds: its title, labels, buttons,
// group and tab titles, grid column titles, list items, tips. Sorted, each
// once; for the English mode tests, which compare it with the captions the
// system keeps in Thai in both languages.
inline QStringList thaiCaptions(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(window) || w->window() != window->window())
            continue;
        texts << w->toolTip();
        if (auto *l = qobject_cast<QLabel *>(w))
            texts << l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
        else if (auto *t = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
        else if (auto *v = qobject_cast<QTableView *>(w); v && v->model())
            for (int c = 0; c < v->model()->columnCount(); ++c)
                texts << v->model()->headerData(c, Qt::Horizontal).toString();
    }
    QStringList thai;
    for (const QString &t : texts)
        if (t.contains(QRegularExpression(QStringLiteral("[\\x{0E00}-\\x{0E7F}]"))) && !thai.contains(t))
            thai << t;
    thai.sort();
    return thai;
}
