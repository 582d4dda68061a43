#include "platform/qt/qt_program_starter.h"

#include <QProcess>
#include <QStringList>

namespace haldrix {

bool QtProgramStarter::startDetached(const std::string& program, const std::vector<std::string>& arguments,
                                     const std::string& workingFolder)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(program), list, QString::fromStdString(workingFolder));
}

}  // namespace haldrix
