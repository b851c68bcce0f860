#pragma once

#include "app/globals.h"

#include <QString>

// Every caption, message and printed text has a Thai and an English form;
// the report language flag of the settings row picks one.
inline QString lang(const QString &thai, const QString &english)
{
    return G.english() ? english : thai;
}

// The failure message of a save whose transaction was rolled back. The
// system shows the Thai text in both languages.
inline QString lockMessage()
{
    return QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
}
