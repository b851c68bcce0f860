#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects what Qt and the program print (qDebug, qWarning, the SQL drivers'
// warnings) for its lifetime, so a test can show that a step prints nothing
// the user does not need. One at a time.
class QtMessageLog
{
public:
    QtMessageLog() : mPrevious(qInstallMessageHandler(&QtMessageLog::collect)) { current() = this; }
    ~QtMessageLog()
    {
        qInstallMessageHandler(mPrevious);
        current() = nullptr;
    }
    QtMessageLog(const QtMessageLog &) = delete;
    QtMessageLog &operator=(const QtMessageLog &) = delete;

    const QStringList &messages() const { return mMessages; }

private:
    static QtMessageLog *&current()
    {
        static QtMessageLog *log = nullptr;
        return log;
    }
    static void collect(QtMsgType, const QMessageLogContext &, const QString &text)
    {
        if (current())
            current()->mMessages << text;
    }

    QtMessageHandler mPrevious;
    QStringList mMessages;
};
