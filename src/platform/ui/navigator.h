#pragma once

#include <functional>

class QWidget;

enum class NavigatorMove
{
    First,
    Prior,
    Next,
    Last
};

// The record navigator of a window that browses rows: the arrow buttons
// `NavFirst`, `NavPrior`, `NavNext` and `NavLast` in one row, in a widget
// named `DBNavigator1`. Each button hands its move to `move`.
QWidget *newNavigator(QWidget *parent, std::function<void(NavigatorMove)> move);

// The same over a set with first(), prior(), next() and last() (a DataSet,
// a KeyedDataSet); `moved` runs after each move.
template <class Rows> QWidget *newNavigator(QWidget *parent, Rows &rows, std::function<void()> moved = {})
{
    return newNavigator(parent, [&rows, moved](NavigatorMove move) {
        switch (move) {
        case NavigatorMove::First:
            rows.first();
            break;
        case NavigatorMove::Prior:
            rows.prior();
            break;
        case NavigatorMove::Next:
            rows.next();
            break;
        case NavigatorMove::Last:
            rows.last();
            break;
        }
        if (moved)
            moved();
    });
}
