#pragma once

#include "platform/report/preparedreport.h"
#include "platform/report/reporttestutil.h"

#include <QString>
#include <vector>

// The elements of one kind on a page, in the order drawn.
std::vector<const PageElement *> elementsOf(const PreparedReport &r, int page, PageElement::Kind kind);

// Checks that `text` is printed on the first page with its box's top left
// corner at (left, top) mm of the paper, in `points` of `family`.
void expectTextAt(const PreparedReport &r, const QString &text, double left, double top, double points,
                  bool bold = false, const QString &family = QStringLiteral("EucrosiaUPC"));
