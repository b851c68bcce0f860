#pragma once

#include <QString>

// Texts shared by the settings windows. Where the system has no English
// form, the Thai text is shown in both languages.
namespace SettingsMessages {

// Save of the system or print settings failed and was rolled back.
inline QString saveFailed()
{
    return QStringLiteral("ไม่สามารถบันทึกข้อมูลได้  ต้องดำเนินการใหม่อีกครั้ง...");
}

// Save of the office data or the branch code failed.
inline QString saveFailedShort()
{
    return QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...");
}

// Shown before a settings window ends the program: the new values are read
// at the next start.
inline QString programWillClose(bool english)
{
    return english ? QStringLiteral("Program will close now. After open!  new configuration will effict. ")
                   : QStringLiteral("โปรแกรมนี้จะปิดตัวเองทันที เมื่อเปิดขึ้นมาใหม่ ค่าที่ตั้งไว้จึงจะมีผล ");
}

} // namespace SettingsMessages
