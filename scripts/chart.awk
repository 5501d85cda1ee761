# Draws the README's chart from the tables of docs/benchmarks.md: for each chosen row, a bar for the mean ratio against
# Eigen and one against LAPACK or OpenBLAS, on a logarithmic scale, with a tick at the worst case.
BEGIN {
    FS = " *\\| *"
    show("Add_mama", "A + B")
    show("Transpose_ma", "transpose")
    show("Mul_mava", "A · x")
    show("Mul_mama", "A · B")
    show("FrobNorm_ma", "Frobenius norm")
    show("Det_ma", "determinant")
    show("Invert_ma", "inverse")
    show("LUDecomp_ma + BackSubst_mava", "LU and solve")
    show("CholeskyDecomp_ma + BackSubst_mava", "Cholesky and solve")
    show("QRDecomp_ma + BackSubst_mava", "QR and solve")
    show("EigenValuesVectorsSym_ma", "symmetric eigenvectors")
    show("EigenValuesVectorsRight_ma", "general eigenvectors")
    colour["Eigen"] = "#3b7dd8"
    colour["LAPACK"] = "#e08a2e"
    top = 64; pitch = 26; bar = 10
}

function show(operation, text) { row[++rows] = operation; label[rows] = text }
function x(ratio) { return 240 + 76 * log(ratio) / log(2) }
function write(px, py, attributes, text) { printf "<text x=\"%d\" y=\"%d\" %s>%s</text>\n", px, py, attributes, text }
function box(left, py, width, height, fill) {
    printf "<rect x=\"%.1f\" y=\"%d\" width=\"%.1f\" height=\"%d\" fill=\"%s\"/>\n", left, py, width, height, fill
}
function drawBar(operation, peer, py,    end) {
    if (!((operation, peer) in mean))
        return
    end = x(mean[operation, peer])
    box(end < x(1) ? end : x(1), py, end < x(1) ? x(1) - end : end - x(1), bar, colour[peer])
    box(x(worst[operation, peer]) - 1, py, 2, bar, "#222")
    write((end > x(1) ? end : x(1)) + 5, py + bar - 1, "font-size=\"11\"", sprintf("%.1f", mean[operation, peer]))
}

$3 ~ /^(Eigen|LAPACK|OpenBLAS)$/ {
    peer = $3 == "Eigen" ? $3 : "LAPACK"
    mean[$2, peer] = $4
    worst[$2, peer] = $5
}

END {
    bottom = top + rows * pitch
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 760 %d\" width=\"760\" height=\"%d\"", bottom + 28, bottom + 28
    print " font-family=\"sans-serif\" font-size=\"12\" fill=\"#222\">"
    box(0, 0, 760, bottom + 28, "#fff")
    write(16, 22, "font-weight=\"bold\" font-size=\"14\"", "Times as fast: 512 matrices of order 3 to 6, float and double, one thread")
    box(x(1), 35, 18, bar, colour["Eigen"]);        write(x(1) + 24, 44, "", "as fixed-size Eigen")
    box(x(1) + 160, 35, 18, bar, colour["LAPACK"]); write(x(1) + 184, 44, "", "as LAPACK or BLAS in a loop")
    box(x(1) + 384, 35, 2, bar, "#222");            write(x(1) + 392, 44, "", "worst case")
    for (ratio = 0.5; ratio <= 64; ratio *= 2) {
        box(x(ratio), top - 6, 1, bottom - top + 6, ratio == 1 ? "#888" : "#e4e4e4")
        write(x(ratio), bottom + 16, "text-anchor=\"middle\" fill=\"#666\"", ratio)
    }
    for (k = 1; k <= rows; ++k) {
        if (!((row[k], "Eigen") in mean)) {
            print "chart.awk: no row for " row[k] >"/dev/stderr"
            exit 1
        }
        y = top + (k - 1) * pitch
        write(16, y + 14, "", label[k])
        drawBar(row[k], "Eigen", y)
        drawBar(row[k], "LAPACK", y + bar + 1)
    }
    print "</svg>"
}
