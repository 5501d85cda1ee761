# Writes OUTPUT with one line for each prototype in HEADERS that returns an OktResult:
#     OKTM_PROTOTYPE(oktmTrace_m_32f, "const float* src, int srcRowStride, ...")
# The test rig binds arguments by these parameter names.
set(lines "")
foreach(header IN LISTS HEADERS)
    file(READ ${header} text)
    string(REGEX MATCHALL "\nOktResult oktm[A-Za-z0-9_]+\\([^)]*\\)" prototypes "${text}")
    foreach(prototype IN LISTS prototypes)
        string(REGEX REPLACE "[ \n]+" " " prototype "${prototype}")
        string(REGEX REPLACE " OktResult ([A-Za-z0-9_]+)\\( ?(.*)\\)" "OKTM_PROTOTYPE(\\1, \"\\2\")\n" line "${prototype}")
        string(APPEND lines "${line}")
    endforeach()
endforeach()
file(WRITE ${OUTPUT} "${lines}")
