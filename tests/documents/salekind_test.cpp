// The kind the sales window opens with: the menu's request and the VAT
// setting.
#include "documents/salesession.h"

#include <gtest/gtest.h>

namespace {

TEST(SaleKind, TheVatSettingTurnsARequestIntoItsVatPartner)
{
    struct Case
    {
        int requested;
        const char *haveVat;
        int kind;
    } const cases[] = {
        {1, "0", 1},
        {1, "1", 2},
        {3, "0", 3},
        {3, "1", 4},
        {7, "0", 7},
        {7, "1", 8},
        {9, "0", 9},
        {9, "1", 0},
        // A kind that is already a VAT kind, or one of the purchase window's,
        // stays as requested.
        {2, "0", 2},
        {5, "1", 5},
        // A setting other than "0" and "1" leaves the request unresolved.
        {1, "", 1},
        {9, "2", 9},
        {7, " 1", 7},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SaleSession::resolveKind(c.requested, QString::fromLatin1(c.haveVat)), c.kind)
            << c.requested << " with " << c.haveVat;
}

} // namespace
