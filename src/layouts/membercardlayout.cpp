#include "layouts/membercardlayout.h"

std::unique_ptr<Report> makeMemberCardReport(int, const CardSender &, const MemberCardRecord &, bool)
{
    return std::make_unique<Report>();
}
