#!/bin/sh
# A stand-in for stm32flash, for the flash loader's tests. It writes its
# arguments, one a line, to the file FAKE_STM32FLASH_ARGS names, then
# FAKE_STM32FLASH_OUT to standard output and FAKE_STM32FLASH_ERR to standard
# error as they stand, and ends with FAKE_STM32FLASH_EXIT (0 when unset).
# With FAKE_STM32FLASH_PID set it writes its process id there and waits to be
# killed instead.
printf '%s\n' "$@" > "${FAKE_STM32FLASH_ARGS:-/dev/null}"
printf '%s' "${FAKE_STM32FLASH_OUT:-}"
printf '%s' "${FAKE_STM32FLASH_ERR:-}" >&2
if [ -n "${FAKE_STM32FLASH_PID:-}" ]; then
  echo $$ > "$FAKE_STM32FLASH_PID"
  exec sleep 60
fi
exit "${FAKE_STM32FLASH_EXIT:-0}"
