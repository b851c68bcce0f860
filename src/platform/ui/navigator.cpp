/*
 * Builds the navigator from a table with one entry per button, in their order on screen, and wires
 * each click to the caller's function. The widget keeps no position and disables no button, so
 * `move` must cope with Prior on the first row.
 */
#include "platform/ui/navigator.h"

#include "platform/text/language.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

QWidget *newNavigator(QWidget *parent, std::function<void(NavigatorMove)> move)
{
    auto *navigator = new QWidget(parent);
    navigator->setObjectName(QStringLiteral("DBNavigator1"));
    auto *row = new QHBoxLayout(navigator);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const struct
    {
        const char *name;
        Qt::ArrowType arrow;
        NavigatorMove move;
        const char *thaiTip, *englishTip;
    } buttons[] = {{"NavFirst", Qt::UpArrow, NavigatorMove::First, "รายการแรก", "First"},
                   {"NavPrior", Qt::LeftArrow, NavigatorMove::Prior, "รายการก่อนหน้า", "Prior"},
                   {"NavNext", Qt::RightArrow, NavigatorMove::Next, "รายการถัดไป", "Next"},
                   {"NavLast", Qt::DownArrow, NavigatorMove::Last, "รายการสุดท้าย", "Last"}};
    for (const auto &b : buttons) {
        auto *button = new QToolButton(navigator);
        button->setObjectName(QLatin1String(b.name));
        button->setArrowType(b.arrow);
        button->setToolTip(lang(QString::fromUtf8(b.thaiTip), QString::fromUtf8(b.englishTip)));
        row->addWidget(button);
        // Copies are captured, since the parameter and the table are gone when a click comes.
        // `move` is called unchecked, so it must not be empty.
        QObject::connect(button, &QToolButton::clicked, navigator, [move, m = b.move] { move(m); });
    }
    return navigator;
}
