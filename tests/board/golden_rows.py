#!/usr/bin/env python3
"""Prints the per-side golden rows of PositionsTest.cpp, TilesTest.cpp and ComplexTest.cpp.

An independent model of the board's rules, written from the rules alone and
used only to write those rows by hand into the tests: it never calls, links or
reads the code under test. Run it with no arguments; it checks its own model
two ways (generate-and-test against the closed forms) before printing.
"""


def model(n):
    board = [(r, c) for c in range(1, n + 1) for r in range(1, n + 1)]  # board order
    order = {p: k for k, p in enumerate(board)}
    border = lambda p: p[0] in (1, n) or p[1] in (1, n)
    partner = lambda p: (n + 1 - p[0], n + 1 - p[1])
    glued = lambda a, b: border(a) and b == partner(a)
    rep = lambda p: max(p, partner(p), key=order.get) if border(p) else p
    cells = [p for p in board if rep(p) == p]

    def adj(p, q):
        (i, j), (k, l) = p, q
        return (i == k and abs(j - l) == 1) or (i == k + 1 and j in (l, l + 1)) or (k == i + 1 and l in (j, j + 1))

    # Tuples compare row first, then column: the ascending order of positions.
    pairs = [(a, b) for a in board for b in board if a < b and adj(a, b)]
    vertices = [(a, b, c) for a, b in pairs for c in board if b < c and adj(b, c) and adj(c, a)]
    straight = lambda e: e[0][0] == e[1][0] or e[0][1] == e[1][1]
    twins = lambda e, f: (glued(f[0], e[0]) and glued(f[1], e[1])) or (glued(f[0], e[1]) and glued(f[1], e[0]))
    dropped = [k for k, e in enumerate(pairs) if straight(e) and any(twins(e, f) for f in pairs[k + 1:])]
    edges = [e for k, e in enumerate(pairs) if k not in dropped]

    # The same tables from their closed forms.
    assert pairs == [e for i, j in board for e in [((i, j), (i + 1, j)), ((i, j), (i, j + 1)),
                                                   ((i, j), (i + 1, j + 1))] if max(e[1]) <= n]
    assert vertices == [v for i, j in board if i < n and j < n for v in [((i, j), (i + 1, j), (i + 1, j + 1)),
                                                                           ((i, j), (i, j + 1), (i + 1, j + 1))]]
    assert [pairs[k] for k in dropped] == [e for e in pairs if
                                           (e[0][1] == e[1][1] == 1) or
                                           (e[0][0] == e[1][0] == 1 and 2 * e[0][1] <= n) or
                                           (e[0][0] == e[1][0] == n and 2 * e[0][1] < n)]
    assert (len(cells), len(vertices), len(edges)) == (n * n - 2 * n + 2, 2 * (n - 1) ** 2, 3 * (n - 1) ** 2)
    return board, rep, cells, pairs, vertices, dropped, edges


def pos(p):
    return "P(%d, %d)" % p


def plist(ps):
    return "{" + ", ".join(pos(p) for p in ps) + "}"


def main():
    for n in range(5, 11):
        board, rep, cells, pairs, vertices, dropped, edges = model(n)
        m = (n + 1) // 2
        print("side", n)
        # cells: its first N-1 entries, its last N (column N), and its border positions.
        print("  cells", plist(cells[:n - 1]), plist(cells[-n:]),
              plist([p for p in cells if p[0] in (1, n) or p[1] in (1, n)]))
        # Glued pairs and their representatives: corners, (1,2), the middle of the top row and of column 1.
        tops = [(1, c) for c in sorted({2, m, n // 2 + 1})] + [(r, 1) for r in sorted({m, n // 2 + 1})]
        for a in [(1, 1), (n, 1)] + tops:
            b = (n + 1 - a[0], n + 1 - a[1])
            print("  pair", pos(a), pos(b), pos(rep(a)))
        # emptyCells of the start board: cells ascending; the first up to (2,2), and row N.
        asc = sorted(cells)
        print("  empty", plist(asc[:asc.index((2, 2)) + 1]), plist([p for p in asc if p[0] == n]))
        # Vertex entries: first two, the two that name the same cells, one at the middle, the last.
        same_v = [vertices.index(((n - 1, 1), (n, 1), (n, 2))), vertices.index(((1, n - 1), (1, n), (2, n)))]
        mid_v = vertices.index(((m, m), (m + 1, m), (m + 1, m + 1)))
        for k in sorted({0, 1, mid_v, len(vertices) - 1} | set(same_v)):
            print("  vertex", k + 1, "V(" + ", ".join(pos(p) for p in vertices[k]) + ")")
        # Edge entries: first four, the two that name the same cells, the first kept edge of rows 1 and N, the last.
        same_e = [edges.index(((n - 1, 1), (n, 2))), edges.index(((1, n - 1), (2, n)))]
        row1 = next(k for k, e in enumerate(edges) if e[0][0] == e[1][0] == 1)
        rown = next(k for k, e in enumerate(edges) if e[0][0] == e[1][0] == n)
        for k in sorted({0, 1, 2, 3, row1, rown, len(edges) - 1} | set(same_e)):
            print("  edge", k + 1, "E(" + ", ".join(pos(p) for p in edges[k]) + ")")
        print("  dropped", len(pairs), "{" + ", ".join(str(k + 1) for k in dropped) + "}")


if __name__ == "__main__":
    main()
