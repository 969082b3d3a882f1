#pragma once

namespace gx::db
{

// Whether an empty key opens a plain SQLite file. Every program answers no (unencryptedfiles.cpp,
// in gxcore): every database of ours is encrypted, and no empty key may open one in clear. Only the
// fuzz target of the project files links the other answer (fuzz/plainfiles.cpp, in gxcoreplain), so
// that mutated bytes reach the schema checks and the rows instead of failing the key check at the
// first page. The choice is made when a program is linked; nothing at run time can change it.
bool OpensUnencryptedFiles();

} // namespace gx::db
