;;; emacs_artist.el --- the like-for-like drawing job in Emacs artist-mode -*- lexical-binding: t -*-

;; Run by bench/compare.sh as: emacs -Q --batch -l bench/emacs_artist.el RUNS
;; On a buffer of 50 lines of 100 spaces in artist-mode, times with `float-time':
;;  - "fill": artist-mode's flood fill (`artist-flood-fill', what its fill tool calls)
;;    from the middle cell, which fills all 5,000 cells;
;;  - "pen": 5,000 cells written one by one with the pen's functions
;;    (`artist-move-to-xy' then `artist-replace-char'), column by column from the bottom
;;    row up, the order of our Blanchir.
;; Prints one line per run: the job's name and its time in seconds.

(require 'artist)

(defconst viv-cols 100)
(defconst viv-rows 50)

(defun viv-blank-buffer ()
  "A fresh buffer of `viv-rows' lines of `viv-cols' spaces, in artist-mode."
  (let ((buffer (get-buffer-create "*viv-artist*")))
    (set-buffer buffer)
    (erase-buffer)
    (dotimes (_ viv-rows) (insert (make-string viv-cols ?\s) "\n"))
    (artist-mode 1)
    (setq-local artist-fill-char-set t)
    (setq-local artist-fill-char ?o)
    (setq-local artist-flood-fill-show-incrementally nil)
    ;; The area's right edge, as our grid's: column 99, not the window's width.
    (setq-local artist-flood-fill-right-border (1- viv-cols))
    (goto-char (point-min))
    buffer))

(defun viv-check (char)
  "Stops with an error unless every cell holds CHAR: the job must really be done."
  (goto-char (point-min))
  (when (re-search-forward (format "[^%c\n]" char) nil t)
    (error "Job not done: %S at %d" (match-string 0) (point))))

(defun viv-time (thunk)
  (garbage-collect)
  (let ((start (float-time)))
    (funcall thunk)
    (- (float-time) start)))

(defun viv-fill ()
  (viv-blank-buffer)
  (prog1 (viv-time (lambda () (artist-flood-fill 50 25)))
    (viv-check ?o)))

(defun viv-pen ()
  (viv-blank-buffer)
  (prog1 (viv-time
          (lambda ()
            (dotimes (x viv-cols)
              (let ((y (1- viv-rows)))
                (while (>= y 0)
                  (artist-move-to-xy x y)
                  (artist-replace-char ?x)
                  (setq y (1- y)))))))
    (viv-check ?x)))

(let ((runs (string-to-number (or (car command-line-args-left) "7"))))
  (setq command-line-args-left nil)
  ;; One run of each first, not timed: loads and compiles what the jobs use.
  (viv-fill)
  (viv-pen)
  (dotimes (_ runs)
    (princ (format "fill %.6f\n" (viv-fill)))
    (princ (format "pen %.6f\n" (viv-pen)))))
