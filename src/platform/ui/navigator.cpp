#include "platform/ui/navigator.h"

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
    } buttons[] = {{"NavFirst", Qt::UpArrow, NavigatorMove::First},
                   {"NavPrior", Qt::LeftArrow, NavigatorMove::Prior},
                   {"NavNext", Qt::RightArrow, NavigatorMove::Next},
                   {"NavLast", Qt::DownArrow, NavigatorMove::Last}};
    for (const auto &b : buttons) {
        auto *button = new QToolButton(navigator);
        button->setObjectName(QLatin1String(b.name));
        button->setArrowType(b.arrow);
        row->addWidget(button);
        QObject::connect(button, &QToolButton::clicked, navigator, [move, m = b.move] { move(m); });
    }
    return navigator;
}
