// The page's links to its own parts and to the help: each one scrolls to its
// target and moves the focus there, and the address keeps the table or the
// exercise it holds, so that a reload still opens it.
"use strict";

(function () {
  document.addEventListener("click", (e) => {
    const link = e.target.closest('a[href^="#"]');
    if (!link || e.ctrlKey || e.metaKey || e.shiftKey) return;
    const alvo = document.getElementById(decodeURIComponent(link.getAttribute("href").slice(1)));
    if (!alvo) return;
    e.preventDefault();
    for (let d = alvo.closest("details"); d; d = d.parentElement.closest("details")) d.open = true;
    // The help's anchors are empty: the heading they sit in takes the focus.
    const foco = alvo.tagName === "A" && !alvo.textContent ? alvo.parentElement : alvo;
    if (!foco.hasAttribute("tabindex")) foco.tabIndex = -1;
    foco.scrollIntoView();
    foco.focus({ preventScroll: true });
  });
})();
