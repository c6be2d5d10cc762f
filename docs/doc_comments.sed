# Doxygen's input filter for the library's headers: their plain // comments
# are the documentation, so they are handed to Doxygen as /// comments, and a
# comment after a member or an enumerator as ///<. The closing comment of a
# namespace stays as it is. A backslash in a comment is text, never one of
# Doxygen's commands.
/^[[:space:]]*\/\// s|\\|\\\\|g
/^[[:space:]]*\/\/ ?/ s|^([[:space:]]*)// ?|\1/// |
s@([;,])([[:space:]]+)// @\1\2///< @
