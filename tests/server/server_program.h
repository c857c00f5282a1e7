#pragma once
#include <QProcess>
#include <QString>

// Starts the real program on a free loopback port over this database; the port it printed, 0
// when it did not start.
quint16 StartServerProgram(QProcess& program, const QString& databaseUrl);
