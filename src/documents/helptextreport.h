#pragma once

#include "platform/report/report.h"

#include <QString>
#include <memory>

// The help page of the document windows: the text its memo shows, and that
// text printed on Letter paper, a title on top and one paragraph after the
// other, wrapped and running on to as many pages as it needs.

// What the help page shows first, in the language in use; `purchaseWindow`
// names the purchase window's own parties (suppliers).
QString documentHelpText(bool purchaseWindow);

std::unique_ptr<Report> makeHelpTextReport(const QString &title, const QString &text);
