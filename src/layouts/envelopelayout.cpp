#include "layouts/envelopelayout.h"

std::unique_ptr<Report> makeEnvelopeReport(const EnvelopeText &, EnvelopePaper, bool)
{
    return std::make_unique<Report>();
}
