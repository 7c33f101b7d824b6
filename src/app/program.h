// The program's start: the Qt settings, the pictures, the application object
// and its start-up with the command line. The program entry and the start-up
// benchmark both begin the program here, so what is measured is what runs.
#pragma once

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"

namespace vt {

std::unique_ptr<Application> start_program(QApplication& qt, const std::vector<std::string>& arguments);

}  // namespace vt
