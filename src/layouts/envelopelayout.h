#pragma once

#include "platform/report/report.h"

#include <QString>
#include <QStringList>
#include <memory>

// The envelope of the person registers: the office as sender at the top
// left, the heading and the recipient's lines in the middle.

// A4 for the staff and supplier registers; the student register's envelope
// paper is 210 by 127.5 mm.
enum class EnvelopePaper
{
    A4,
    Student
};

// The lines come ready built by the register (see layouts/sendertexts.h).
struct EnvelopeText
{
    QString officeName;
    QString officeAddress;
    QStringList recipient; // name, address 1, address 2, province and zip
};

std::unique_ptr<Report> makeEnvelopeReport(const EnvelopeText &text, EnvelopePaper paper, bool english);
