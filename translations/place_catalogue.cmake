# Copies the compiled catalogue QM into DEST when its source TS holds at least
# one finished translation; otherwise removes a stale copy from DEST.
get_filename_component(qm_name "${QM}" NAME)
set(target "${DEST}/${qm_name}")
set(translated FALSE)
if(EXISTS "${TS}" AND EXISTS "${QM}")
  file(READ "${TS}" ts_text)
  # A finished entry is a <translation> element without a type attribute
  # (unfinished, obsolete and vanished entries all carry one) and with text.
  string(REGEX MATCH "<translation>[^<]" finished "${ts_text}")
  if(finished)
    set(translated TRUE)
  endif()
endif()
if(translated)
  file(MAKE_DIRECTORY "${DEST}")
  file(COPY "${QM}" DESTINATION "${DEST}")
elseif(EXISTS "${target}")
  file(REMOVE "${target}")
endif()
