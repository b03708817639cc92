# Writes the stand-in's settings: the public key of the sample publisher.
execute_process(COMMAND ${SIGN} --public ${KEY} OUTPUT_VARIABLE public OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${OUT} "{\"miniGameKey\": \"${public}\"}\n")
