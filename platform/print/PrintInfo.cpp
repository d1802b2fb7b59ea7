/*
 * The dialog is built first because the page limits are stored in it.
 */
#include "platform/print/PrintInfo.h"

CPrintInfo::CPrintInfo()
    : m_pPD(
          std::make_unique<CPrintDialog>(false, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION))
{
    SetMinPage(1);
    SetMaxPage(0xFFFF);
}

CPrintInfo::~CPrintInfo() = default;
