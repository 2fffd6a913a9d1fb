"""Reads the 8-bit RGB and RGBA PNG files browsers write for screenshots, without libraries."""

import struct
import zlib


class Image:
    def __init__(self, data):
        if data[:8] != b'\x89PNG\r\n\x1a\n':
            raise ValueError('not a PNG file')
        pos, idat = 8, b''
        while pos < len(data):
            length, kind = struct.unpack('>I4s', data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            if kind == b'IHDR':
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError('only 8-bit RGB or RGBA, not interlaced')
                self.channels = 3 if colour == 2 else 4
            elif kind == b'IDAT':
                idat += body
            pos += 12 + length
        raw = zlib.decompress(idat)
        stride = self.width * self.channels
        self.rows = []
        previous = bytearray(stride)
        for y in range(self.height):
            start = y * (stride + 1)
            kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
            self._unfilter(kind, line, previous)
            self.rows.append(line)
            previous = line

    def _unfilter(self, kind, line, up):
        c = self.channels
        for i in range(len(line)):
            left = line[i - c] if i >= c else 0
            above = up[i]
            corner = up[i - c] if i >= c else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xff
            elif kind == 2:
                line[i] = (line[i] + above) & 0xff
            elif kind == 3:
                line[i] = (line[i] + (left + above) // 2) & 0xff
            elif kind == 4:
                p = left + above - corner
                pa, pb, pc = abs(p - left), abs(p - above), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else above if pb <= pc else corner
                line[i] = (line[i] + predictor) & 0xff

    def pixel(self, x, y):
        row, i = self.rows[y], x * self.channels
        return row[i], row[i + 1], row[i + 2]

    def count(self, left, top, right, bottom, test):
        """Pixels in [left, right) × [top, bottom) whose (r, g, b) passes the test."""
        return sum(1 for y in range(max(0, top), min(self.height, bottom))
                   for x in range(max(0, left), min(self.width, right)) if test(self.pixel(x, y)))
