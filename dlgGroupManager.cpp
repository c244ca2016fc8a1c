#include "dlgGroupManager.h"

// Placeholder until the group manager is built.
dlgGroupManager::dlgGroupManager(QWidget* parent) : MyWidget(parent) {}
dlgGroupManager::~dlgGroupManager() = default;
