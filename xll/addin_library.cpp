// The add-in's own code lives in the libraries it is linked from; this unit only gives the
// module a translation unit of its own.
