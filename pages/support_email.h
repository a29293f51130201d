// The support e-mail address, opened by the desktop's mail program.
#pragma once

class CWnd;

void OpenSupportEmail(CWnd& owner);
