// Units come with the work on them.
