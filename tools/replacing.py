"""Writing a file so that it is whole or not there: the tools write to a
temporary file beside the target, in the same folder and so on the same file
system, and rename it over the target (os.replace) once it is complete. A
failure on the way (a tool that fails, a full disk) removes the temporary
file and leaves the target as it was."""
import contextlib
import os
import tempfile
from pathlib import Path


@contextlib.contextmanager
def replacing(target):
    """Yields the path of an empty temporary file beside target, to be
    written in the block; when the block ends without an exception, the file
    goes to the disk (fsync) and takes target's place, with target's permissions when target exists and
    those of a new file otherwise, and else it is removed. A link as target is followed: the file it names is
    replaced."""
    target = Path(os.path.realpath(target))
    handle, name = tempfile.mkstemp(dir=target.parent, prefix="." + target.name + ".", suffix=".partial")
    os.close(handle)
    partial = Path(name)
    try:
        yield partial
        with open(partial, "rb+") as written:
            os.fsync(written.fileno())
        os.chmod(partial, target.stat().st_mode & 0o7777 if target.exists() else 0o666 & ~current_umask())
        os.replace(partial, target)
    finally:
        partial.unlink(missing_ok=True)


def current_umask():
    """The process's file mode creation mask, which only setting it tells."""
    mask = os.umask(0o022)
    os.umask(mask)
    return mask
