/*
 * Streams the calculator's five texts through one archive, told apart by position alone, so both
 * branches must keep the same order.
 */
#include "app/DataState.h"

#include "platform/system/Archive.h"

void CDataState::Serialize(CArchive& archive)
{
    if (archive.IsLoading())
        archive >> m_strCamera >> m_strFocal >> m_strFStop >> m_strUnit >> m_strCoCReference;
    else
        archive << m_strCamera << m_strFocal << m_strFStop << m_strUnit << m_strCoCReference;
}
