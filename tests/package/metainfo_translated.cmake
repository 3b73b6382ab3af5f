# Checks the built metainfo: every catalogue's language translates each of its texts, and
# no mark of the template is left.
#   cmake -DMETAINFO=FILE -DLANGUAGES=de;fr;... -P metainfo_translated.cmake
file(READ "${METAINFO}" text)
if(text MATCHES "@PEBRIX_")
    message(FATAL_ERROR "a mark of the template is left in ${METAINFO}")
endif()
set(failed FALSE)
foreach(language IN LISTS LANGUAGES)
    # element and how many of it each language has: summary, the two paragraphs of the
    # description, the two screenshot captions, the keywords (at least one)
    foreach(check "summary;1" "p;2" "caption;2" "keyword;1")
        list(GET check 0 element)
        list(GET check 1 least)
        string(REGEX MATCHALL "<${element} xml:lang=\"${language}\">[^<]+</${element}>" found
               "${text}")
        list(LENGTH found count)
        if(count LESS least OR (NOT element STREQUAL "keyword" AND NOT count EQUAL least))
            message(SEND_ERROR "${language}: ${count} <${element}> elements, ${least} expected")
            set(failed TRUE)
        endif()
    endforeach()
endforeach()
if(failed)
    message(FATAL_ERROR "${METAINFO} is not translated as the catalogues are")
endif()
