// The file routines of the console library that the document viewer uses:
// files by DOS handle (open, close, seek, size, end test, a text line in
// pieces, copying a file to a file or the printer), the current drive and
// directory, and the error codes they leave.
//
// None of them raises a failure or stops the program: each records an error
// code in the console state (0 = none), which the caller reads with
// IoErrorOccurred or IoErrorCode. While a routine runs, its critical-error
// trap is in force: a device that fails (a printer with nothing attached)
// ends the routine at its clean-up with the trap's code, and the user never
// sees a prompt. Arguments are taken by reference, as in the console library.
#pragma once

#include <cstdint>
#include <string>

namespace zelview {

// ---- Error codes ----

// The error code of an error number: a DOS error number or one of the
// library's own (19 invalid name, 21 fewer bytes written than read, 22 name
// not found after a refused create, 23 end of file, 27 line continues or copy
// buffer too small, 30 lock violation, 31 sharing violation, 32 read-only
// file after a refused create); numbers above 32 give 127.
int16_t IoErrorMap(int number);
// The error code of a DOS critical-error number; numbers above 12 give 127.
int16_t CriticalErrorMap(int number);
// -1 when the last file routine recorded an error, else 0.
int16_t IoErrorOccurred();
int16_t IoErrorCode();

// ---- Files ----

// Opens a regular file for reading; `handle` becomes its handle, or -1 (53
// not found, 75 a folder, FIFO or device, 64 an empty name).
void FileOpen(std::string& name, int16_t& handle);
// Closes a handle; the standard devices 0 to 4 are refused (52).
void FileClose(int16_t& handle);
// Positions and lengths are held in 64 bits, exact for a file of any size.
// Moves the file pointer to byte `pos` from the start (0-based); handle 0 is refused.
void FileSeek(int16_t& handle, int64_t& pos);
// Where the file pointer stands (0-based), -1 on failure.
int64_t FilePosition(int16_t& handle);
// The file's length, the pointer left where it was; -1 on failure.
int64_t FileSize(int16_t& handle);
// -1 at the end of the file or on failure, else 0; the pointer stays.
int16_t FileAtEnd(int16_t& handle);
// The next piece of a text line, read in pieces of LEN(buffer) bytes. A CR
// ends the line, and the byte after it is skipped unseen. A 1Ah at the end of
// a piece is dropped. A full piece without a CR leaves code 83 (the line goes
// on in the next piece); a read of 0 bytes leaves code 62 and gives "".
std::string FileReadLine(int16_t& handle, std::string& buffer);
// Copies the file `source` to `dest` (a file, or the printer device "prn")
// through `buffer` (more than 64 bytes, else code 83). `stage` tells how far it
// got: 0 the buffer was too small; 1 the source was not opened; 2 the
// destination was not created, or the copy ended: complete (code 0), abandoned
// by a critical error (the part written stays), or short of disk space (code
// 61; the partial file is deleted, never a device).
void FileCopy(std::string& source, std::string& dest, std::string& buffer, int16_t& stage);

// ---- Drive and directory ----

// The character code of the current drive letter (C); clears the error code.
int16_t CurrentDrive();
// The current directory of the drive named by the first character of `drive`
// (a to z in any case; empty for the current drive): "\" and the path without
// a trailing "\" ("\" for the root); "" on failure (77 an invalid drive).
std::string CurrentDir(std::string& drive);

}  // namespace zelview
