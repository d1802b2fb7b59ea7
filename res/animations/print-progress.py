#!/usr/bin/env python3
"""Writes print-progress.svg: the clip the print progress window plays, a sheet of paper flying
from one folder to another.

The clip is one drawing with a group for each frame, "frame0" to "frame33", played 100 ms apart
(clip:frame-ms on the root). The folders and the sheet are drawn once, in <defs>, and every frame
places them; only the sheet's path is computed here. Run it again after changing the drawing:

    python3 res/animations/print-progress.py > res/animations/print-progress.svg
"""

import math

WIDTH, HEIGHT = 272, 60
FRAMES = 34
FRAME_MS = 100
FLIGHT_FRAMES = 28  # the sheet flies in these; it rests in the right folder for the others

LEFT_FOLDER_X, RIGHT_FOLDER_X = 16, 208  # left edges of the two 48 px folders
SHEET_W, SHEET_H = 18, 22
# The sheet's centre flies on this cubic curve, from inside the left folder to inside the right.
PATH = [(40.0, 45.0), (62.0, 4.0), (210.0, 4.0), (232.0, 45.0)]


def bezier(t):
    u = 1 - t
    weights = (u * u * u, 3 * u * u * t, 3 * u * t * t, t * t * t)
    return tuple(sum(w * p[i] for w, p in zip(weights, PATH)) for i in (0, 1))


def tangent(t):
    u = 1 - t
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = PATH
    dx = 3 * u * u * (x1 - x0) + 6 * u * t * (x2 - x1) + 3 * t * t * (x3 - x2)
    dy = 3 * u * u * (y1 - y0) + 6 * u * t * (y2 - y1) + 3 * t * t * (y3 - y2)
    return dx, dy


def ease(s):
    # A little slower out of the folder and into the other than in between.
    return 0.5 * s + 0.25 - 0.25 * math.cos(math.pi * s)


def folder_back(x):
    return (f'<path d="M{x + 0.5},56.5 V25.5 Q{x + 0.5},23.5 {x + 2.5},23.5 H{x + 14} '
            f'L{x + 17.5},26.5 H{x + 45.5} Q{x + 47.5},26.5 {x + 47.5},28.5 V56.5 Z" '
            'fill="url(#back)" stroke="#9c6a12" stroke-linejoin="round"/>')


def folder_papers(x):
    return (f'<rect x="{x + 5.5}" y="29.5" width="36" height="20" fill="#fdfdfb" '
            'stroke="#9aa3ad"/>'
            f'<rect x="{x + 8.5}" y="31.5" width="33" height="20" fill="#ffffff" '
            'stroke="#9aa3ad"/>')


def folder_front(x):
    return (f'<path d="M{x + 0.5},56.5 L{x - 0.5},34.5 Q{x - 0.5},33.5 {x + 0.5},33.5 '
            f'H{x + 47.5} Q{x + 48.5},33.5 {x + 48.5},34.5 L{x + 47.5},56.5 Z" '
            'fill="url(#front)" stroke="#9c6a12" stroke-linejoin="round"/>'
            f'<path d="M{x + 1.5},35.5 H{x + 46.5}" stroke="#fff3c4" stroke-opacity="0.8"/>')


def frame(k):
    parts = ['<use xlink:href="#backs"/>']
    if k < FLIGHT_FRAMES:
        t = ease(k / (FLIGHT_FRAMES - 1))
        x, y = bezier(t)
        dx, dy = tangent(t)
        # It leans with its flight, and stands upright in the folders.
        angle = math.degrees(math.atan2(dy, dx)) * 0.3 * math.sin(math.pi * t)
        parts.append(f'<use xlink:href="#sheet" transform="translate({x:.2f},{y:.2f}) '
                     f'rotate({angle:.1f}) translate({-SHEET_W / 2},{-SHEET_H / 2})"/>')
    parts.append('<use xlink:href="#fronts"/>')
    return f'  <g id="frame{k}">{"".join(parts)}</g>'


def main():
    print(f'''<?xml version="1.0" encoding="UTF-8"?>
<!-- Written by print-progress.py: change that and run it again. -->
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"
     xmlns:clip="urn:mirsekdof:animation-clip" clip:frame-ms="{FRAME_MS}"
     version="1.2" baseProfile="tiny" width="{WIDTH}" height="{HEIGHT}"
     viewBox="0 0 {WIDTH} {HEIGHT}">
  <title>A sheet of paper flying from one folder to another</title>
  <defs>
    <linearGradient id="back" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#e9b548"/><stop offset="1" stop-color="#d49a2a"/>
    </linearGradient>
    <linearGradient id="front" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#fbd97e"/><stop offset="1" stop-color="#f0bb4b"/>
    </linearGradient>
    <g id="backs">{folder_back(LEFT_FOLDER_X)}{folder_papers(LEFT_FOLDER_X)}{folder_back(RIGHT_FOLDER_X)}{folder_papers(RIGHT_FOLDER_X)}</g>
    <g id="fronts">{folder_front(LEFT_FOLDER_X)}{folder_front(RIGHT_FOLDER_X)}</g>
    <g id="sheet">
      <path d="M0.5,0.5 H12.5 L17.5,5.5 V21.5 H0.5 Z" fill="#ffffff" stroke="#6f7a86"
            stroke-linejoin="round"/>
      <path d="M12.5,0.5 V5.5 H17.5" fill="#e4e8ec" stroke="#6f7a86" stroke-linejoin="round"/>
      <path d="M3,8.5 H15 M3,11.5 H15 M3,14.5 H15 M3,17.5 H10" stroke="#a9b4c0"/>
    </g>''')
    for k in range(FRAMES):
        print(frame(k))
    print('''  </defs>
  <use xlink:href="#frame6"/>
</svg>''')


main()
