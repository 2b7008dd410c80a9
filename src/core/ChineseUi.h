#pragma once

class QCoreApplication;

namespace pabx {

// The console speaks Chinese whatever the system's language: the default locale becomes
// Chinese (China), so dates, calendars and numbers read as the operators expect, and Qt's own
// Chinese translations give the standard buttons and dialogs ("确定", "取消", "另存为") their
// Chinese texts. False when Qt's translation file could not be loaded (the locale is set anyway).
bool installChineseUi(QCoreApplication& application);

} // namespace pabx
