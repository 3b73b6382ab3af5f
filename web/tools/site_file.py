"""What the site's generators share."""


def write_if_changed(path, text):
    """Writes the text to the file unless it holds that already, so that a build that
    changed nothing leaves the file (and all that depends on it) as it was."""
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
