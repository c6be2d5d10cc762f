// Tests of this file come with the work on it.
