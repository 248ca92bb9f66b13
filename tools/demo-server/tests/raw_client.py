"""HTTP requests written byte by byte on a plain socket, for what http.client will not send: bodies larger
than the server takes, chunks, heads that trickle in."""
import json
import select
import socket
import threading
import time


def connect(port, timeout=30):
    return socket.create_connection(("127.0.0.1", port), timeout=timeout)


def read_answer(sock):
    """Reads until the server closes: returns (status, decoded JSON body or None, headers), or None when the
    connection ended without an answer."""
    data = b""
    try:
        while chunk := sock.recv(65536):
            data += chunk
    except ConnectionResetError:
        pass  # the answer, if any, came before the reset
    if not data:
        return None
    head, _, body = data.partition(b"\r\n\r\n")
    lines = head.decode("latin-1").split("\r\n")
    headers = {name.lower(): value.strip() for name, _, value in (line.partition(":") for line in lines[1:])}
    decoded = json.loads(body) if headers.get("content-type", "").startswith("application/json") else None
    return int(lines[0].split()[1]), decoded, headers


def send_streaming(port, head, body_pieces):
    """Sends the head, then the body pieces from a thread of their own while the answer is read, as a client
    that keeps sending until the server stops it does. Returns (answer as read_answer gives it, body bytes
    sent)."""
    sock = connect(port)
    sent = 0

    def send_body():
        nonlocal sent
        try:
            for piece in body_pieces:
                sock.sendall(piece)
                sent += len(piece)
        except OSError:
            pass  # the server closed the connection: the point of the test

    sock.sendall(head)
    sender = threading.Thread(target=send_body, daemon=True)
    sender.start()
    try:
        answer = read_answer(sock)
    finally:
        sock.close()
        sender.join(timeout=30)
    return answer, sent


def chunks(total, size=64 * 1024):
    """A chunked body of `total` bytes of filler, ending with the last-chunk marker."""
    piece = b"%x\r\n" % size + b"9" * size + b"\r\n"
    for _ in range(total // size):
        yield piece
    yield b"0\r\n\r\n"


def trickle(port, pieces, pause):
    """Sends one piece every `pause` seconds until the server answers or closes. Returns (answer as
    read_answer gives it, seconds from the first byte until the server ended the request)."""
    sock = connect(port)
    start = time.monotonic()
    try:
        for piece in pieces:
            try:
                sock.sendall(piece)
            except OSError:
                break  # the server has closed the connection
            # Readable means an answer or the end of the connection: the server is done with the request.
            if select.select([sock], [], [], pause)[0]:
                break
        ended = time.monotonic() - start
        return read_answer(sock), ended
    finally:
        sock.close()
