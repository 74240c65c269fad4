/*
 * Ends update brackets and calls the owner callback only once none stays open.
 */
#include "skin/vs_persistent.h"

namespace sonari {

void TVsPersistent::EndUpdate() {
    if (m_updateCount > 0) {
        --m_updateCount;
    }
    Changed();
}

void TVsPersistent::Changed() {
    if (m_updateCount == 0 && m_onChange) {
        m_onChange();
    }
}

}  // namespace sonari
