#pragma once

#include <QString>

// Every caption, message and printed text has a Thai and an English form.
// The report language flag of the settings row picks one; start-up sets the
// choice once, and everything below the windows reads it from here.
namespace Language {
void setEnglish(bool english);
bool english();
} // namespace Language

inline QString lang(const QString &thai, const QString &english)
{
    return Language::english() ? english : thai;
}

// The failure message of a save whose transaction was rolled back. The
// system shows the Thai text in both languages.
inline QString lockMessage()
{
    return QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
}
